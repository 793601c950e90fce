#pragma once

#include "conf/base_conf.h"
#include "conf/tower/tower.h"

namespace gb {

struct ChapterRow {
    int id = 0;
    /// "第1章"
    std::string title;
    std::optional<std::string> name;
    /// The battleground and the chapter screen's background: see `mapPicture`.
    std::string mapid, mapid2;
    /// The star chest.
    std::vector<Reward> award;
    std::vector<int> levels;
};
BOOST_DESCRIBE_STRUCT(ChapterRow, (), (id, title, name, mapid, mapid2, award, levels))

struct StageRow {
    int id = 0;
    std::optional<std::string> name;
    int model = 0;
    int match_level = 0;
    /// Tries a day.
    int max_count = 0;
    int exp = 0, money_jb = 0;
    std::vector<std::string> speak;
    /// The guide steps that are played before and after a fight, until the stage has been won.
    std::optional<int> plot, plot_end;
    /// What the preview promises.
    std::vector<Reward> box;
    std::vector<int> boss_id;
};
BOOST_DESCRIBE_STRUCT(StageRow, (),
                      (id, name, model, match_level, max_count, exp, money_jb, speak, plot, plot_end, box,
                       boss_id))

struct SpeechRow {
    std::vector<std::string> speak;
};
BOOST_DESCRIBE_STRUCT(SpeechRow, (), (speak))

std::string mapPicture(std::string_view mapid);

/// The campaign's chapters and stages. A missing row gives nothing, silently.
class CopyConf : public BaseConf, public TowerTables {
public:
    CopyConf();

    const ChapterRow* getChapterInfo(int chapterId) const { return chapters_.find(chapterId); }
    const StageRow* getFbInfo(int stageId) const { return stages_.find(stageId); }
    const std::vector<Reward>& get30AwardItems(int chapterId) const;
    /// What the opponents on the arena's ladder say.
    const std::vector<std::string>& getJJCSpeak() const;

private:
    Table<ChapterRow> chapters_;
    Table<StageRow> stages_;
    Table<SpeechRow> arenaSpeech_;
};

}  // namespace gb
