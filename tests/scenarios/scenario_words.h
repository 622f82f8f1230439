#pragma once

#include <string_view>

namespace zavu::host {

// The main dictionary of the scenarios.
inline constexpr std::string_view kScenarioWords = R"(
    你 ni3 120 r
    泥 ni2 70 n
    逆 ni4 50 v
    好 hao3 120 a
    豪 hao2 90 a
    号 hao4 60 n
    我 uo3 130 r
    们 men 100 k
    门 men2 80 n
    爱 ai4 100 v
    中 zhong1 120 f
    种 zhong3 90 q
    国 guo2 110 n
    果 guo3 80 n
    人 ren2 120 n
    民 min2 80 n
    是 shi4 130 v
    世 shi4 80 n
    界 jie4 70 n
    西 fi1 80 f
    安 an1 80 a
    先 fian1 100 d
    花 hua1 90 n
    儿 er2 70 n
    马 ma3 90 n
    妈 ma1 80 n
    山 shan1 90 n
    水 shui3 90 n
    装 zhuang1 80 v
    你好 ni3-hao3 110 v
    我们 uo3-men 130 r
    中国 zhong1-guo2 130 ns
    人民 ren2-min2 110 n
    世界 shi4-jie4 110 n
    西安 fi1-an1 80 ns
    中国人 zhong1-guo2-ren2 90 n
    中国画 zhong1-guo2-hua4 60 n
    中国人民 zhong1-guo2-ren2-min2 40 n
)";

}  // namespace zavu::host
