#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/word_list/sources.h"
#include "tools/word_list/tables.h"

namespace zavu {

// How often, and as what part of speech, a text is used: every source's opinion blended into one.
class Usage {
public:
    Usage(const Sources& sources, const Tables& tables);

    // Of a character, how often it stands alone. Never 0.
    double probability(std::string_view text) const;
    // The most usual first; empty when no source has an opinion.
    std::vector<std::string> tags(std::string_view text) const;
    // Whether a dictionary or our own table vouches for the text.
    bool isAttested(std::string_view text) const;
    // Every text that some source lists, in ascending order.
    std::vector<std::string> texts() const;

private:
    double counted(std::string_view text) const;
    void addWebRanking(const std::vector<std::string>& ranking, double weight);
    void dropWebFragments();

    const Sources& m_sources;
    const Tables& m_tables;
    Probabilities m_web;
};

}  // namespace zavu
