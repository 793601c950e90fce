#pragma once

#include <array>

// A chapter's id is its difficulty, then its number in three digits. A stage's id adds its position in two.

namespace gb::campaign {

inline constexpr int chapterCount = 60;
inline constexpr int starsPerStage = 3;

struct Difficulty {
    /// The leading digit of its ids.
    int id;
    int stagesPerChapter;
    /// For one fight or sweep.
    int stamina;
    int openLevel;

    constexpr int fullStars() const { return starsPerStage * stagesPerChapter; }
};

inline constexpr Difficulty normal{.id = 2, .stagesPerChapter = 10, .stamina = 1, .openLevel = 0};
inline constexpr Difficulty elite{.id = 3, .stagesPerChapter = 5, .stamina = 2, .openLevel = 40};
inline constexpr Difficulty nightmare{.id = 7, .stagesPerChapter = 5, .stamina = 3, .openLevel = 60};
inline constexpr std::array difficulties{normal, elite, nightmare};

constexpr int chapterId(int difficulty, int number) {
    return difficulty * 1000 + number;
}

constexpr int chapterNumber(int chapterId) {
    return chapterId % 100;
}

constexpr const Difficulty& difficultyOf(int chapterId) {
    return chapterId > 7000 ? nightmare : chapterId > 3000 ? elite : normal;
}

constexpr int stageId(int chapterId, int position) {
    return chapterId * 100 + position;
}

constexpr int chapterOf(int stageId) {
    return stageId / 100;
}

constexpr int positionOf(int stageId) {
    return stageId % 100;
}

constexpr bool maySweep(int vip, int level) {
    return vip >= 3 || level >= 60;
}

}  // namespace gb::campaign
