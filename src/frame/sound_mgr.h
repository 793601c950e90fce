#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"

namespace gb {

/// Plays all music and sounds, under the player's two switches and the one of the channel's SDK.
class SoundMgr : public Owner {
public:
    SoundMgr();

    /// Applies the switches stored for the account in force.
    void init();
    /// Overrides the player's switches without changing what is stored.
    void sdkSound(bool on);
    void openMusic(bool on);
    void openSound(bool on);
    bool isOpenMusic() const { return isOpenMusic_; }
    bool isOpenSound() const { return isOpenSound_; }
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);

    /// The track is remembered while music is off, and starts when it is switched on.
    void playMusic(const std::string& id, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    void playSound(const std::string& id, bool loop = false);
    void stopSound(const std::string& id);
    void pauseSound(const std::string& id);
    /// Cuts off the previous such cue; does nothing until that one's `cool` seconds have passed.
    void playCoolSound(const std::string& id, int cool = 1);
    void playNpcSpeak(const std::string& id) { playSound(id); }

    void playLoginMusic() { playMusic("bg_login", true); }
    void playMainMusic() { playMusic("bg_zhuchengbeijingyinyue", true); }
    void playFightMusic() { playMusic("bg_zhandoubeijingyinyue", true); }
    void playFightHardMusic() { playMusic("bg_zhandou_hard", true); }

    // These take the place of the music until a screen asks for it again.
    void playFightSuccess() { playMusic("ui_guanqiashengli", false); }
    void playFightFailture() { playMusic("ui_guanqiashibai", false); }
    void playRoleLevelUp() { playMusic("ui_shengji", false); }
    void playLingWenShouJinHua() { playMusic("ui_lingwenjinhua", false); }

    void playGetGood() { playSound("ui_huodewuping"); }
    void playQianghua() { playSound("ui_qianghua"); }
    void playFightPrepare() { playSound("fight_zhunbei"); }
    void playViewXQJ() { playSound("view_xingqiji"); }
    void playViewZhaoCai() { playSound("view_zaocai"); }
    void playTanxian();

    void playChoujiang() { playCoolSound("ui_choujiang"); }
    void playViewVip() { playCoolSound("view_vip"); }
    void playViewCZ() { playCoolSound("view_chongzhi"); }
    void playViewDL() { playCoolSound("view_denglu"); }
    void playViewHY() { playCoolSound("view_haoyou"); }
    void playViewHC() { playCoolSound("view_hecheng"); }
    void playViewRW() { playCoolSound("view_renwu"); }
    void playViewTX() { playCoolSound("view_tanxian"); }
    void playViewZY() { playCoolSound("view_zhanyi"); }
    void playViewDuiXing() { playCoolSound("view_duixing"); }
    void playViewQianghua() { playCoolSound("view_qianghua"); }
    void playViewJJC() { playCoolSound("view_jingjichang"); }
    void playViewShenYuan() { playCoolSound("view_shenyuan"); }
    void playViewChengjiu() { playCoolSound("view_chengjiu"); }
    void playViewDaojushangdian() { playCoolSound("view_daojushangdian"); }
    void playViewGonghui() { playCoolSound("view_gonghui"); }
    void playViewGonghuiPvp() { playCoolSound("view_gonghui_pvp"); }
    void playViewGonghuiFuben() { playCoolSound("view_gonghuifuben"); }
    void playViewGonghuiKeji() { playCoolSound("view_gonghuikeji"); }
    void playViewGonghuiShangdian() { playCoolSound("view_gonghuishangdian"); }
    void playViewGonghuiYanfa() { playCoolSound("view_gonghuiyanfa"); }
    void playViewShenmishangdian() { playCoolSound("view_shenmishangdian"); }
    void playViewXunshoushidasai() { playCoolSound("view_xunshoushidasai"); }
    void playViewXunshoushizhiwang() { playCoolSound("view_xunshoushizhiwang"); }
    void playViewZhaocaiShuohua() { playCoolSound("view_zhaocai_shuohua"); }

private:
    struct Track {
        std::string id;
        bool isLoop = false;
    };

    bool isOpenMusic_ = true;
    bool isOpenSound_ = true;
    bool sdkSoundOpen_ = true;
    float musicVolume_ = 0.5;
    float soundVolume_ = 0.5;
    std::optional<Track> curMusic_;
    /// The last sound started for each cue.
    std::map<std::string, int> handles_;
    std::string viewSound_;
    int coolTime_ = 0;
};

}  // namespace gb
