#pragma once

#include "ui/settings/file_list.h"
#include "ui/settings/settings_bridge.h"
#include "userdata/aux_dict.h"

namespace zavu {

struct EditableAuxDict {
    std::string_view stem;
    std::string_view name;
};

inline constexpr EditableAuxDict kEditableAuxDicts[] = {
    {"en", "英汉词典"},    {"inx", "inx 词典"},   {"tong", "近义词词典"}, {"fenv", "fenv 词典"},
    {"douy", "douy 词典"}, {"jiuy", "jiuy 词典"}, {"chuw", "chuw 词典"},  {"chao", "超越拼音词典"},
};

// Where the user's copy of an auxiliary dictionary lives, in the form of the installed one. The
// first change makes it; from then on it is the one in use, whatever a later version installs.
Path auxDictPath(std::string_view stem);

class AuxDictList final : public FileList {
public:
    AuxDictList(const EditableAuxDict& dict, SettingsBridge& bridge);

    void reload() override;
    int rowCount() const override { return static_cast<int>(m_dict.size()); }
    std::string rowText(int row) const override;

private:
    const FileBacked& file() const override { return m_dict; }
    bool save() override;
    std::string identityOf(int row) const override { return rowText(row); }
    Fields fieldsOf(OptionalRow row) const override;
    std::string_view problemWith(const Fields& fields) const override;
    bool store(OptionalRow row, const Fields& fields) override;
    void remove(int row) override { m_dict.removeAt(row); }
    Imported import(const Path& file) override;

    std::string_view m_stem;
    SettingsBridge& m_bridge;
    Path m_userCopy;
    AuxDict m_dict;
};

}  // namespace zavu
