#pragma once

#include "ui/settings/file_list.h"
#include "userdata/user1_dict.h"

namespace zavu {

class CustomPhraseList final : public FileList {
public:
    CustomPhraseList();

    void reload() override;
    int rowCount() const override { return static_cast<int>(m_dict.size()); }
    std::string rowText(int row) const override;

private:
    const FileBacked& file() const override { return m_dict; }
    bool save() override { return m_dict.save(m_dict.path()); }
    std::string identityOf(int row) const override;
    Fields fieldsOf(OptionalRow row) const override;
    std::string_view problemWith(const Fields& fields) const override;
    bool store(OptionalRow row, const Fields& fields) override;
    void remove(int row) override { m_dict.removeAt(row); }
    Imported import(const Path& file) override;

    User1Dict m_dict;
};

}  // namespace zavu
