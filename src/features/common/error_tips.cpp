/*
 * Turns a status from the server into what the player sees. Statuses that need more than a line of
 * text are handled one by one in the switch, as a dialog, a question that leads to another screen,
 * or a call to `NetMgr`. The rest are looked up in a table that gives the text key of a passing
 * tip. A status found in neither shows nothing.
 */
#include "features/common/tips.h"

#include "conf/text.h"
#include "features/navigation/navigation.h"
#include "frame/dialogs/tips_view.h"
#include "frame/managers.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

struct StatusText {
    int status;
    const char* key;
};

// Searched from the front, so the order is free, but of two rows with the same status only the
// first counts. Several statuses may share a key, as 21010003 and 21010004 do.
constexpr StatusText toasts[] = {
    {20010001, "NO_ENOUGH_JB"},        {20010005, "NO_ENOUGH_ZS"},      {20010006, "NO_ENOUGH_HZ"},
    {20010009, "RES_GG_80"},           {20010010, "RES_BIG_79"},        {20010011, "RES_BIG_78"},
    {20010012, "RES_PPP_49"},          {20010203, "RES_GG_26"},         {20010230, "RES_CASTING_1"},
    {20010231, "RES_BIG_106"},         {20010232, "RES_BIG_128"},       {20010240, "NO_ENOUGH_SKSP"},
    {21010002, "LOGIN_ACCCOUNT_EXIT"}, {21010003, "CHAT_TIPS13"},       {21010004, "CHAT_TIPS13"},
    {21030001, "NO_ENOUGH_PACK"},      {21030004, "PACK_DEC2"},         {21030008, "RES_GG_86"},
    {21040005, "DUI_DEC_88"},          {21040006, "RES_PPP_11"},        {21040007, "RES_PPP_12"},
    {21040020, "LINEUP_LAST_CARD"},    {21040021, "LINEUP_KIND_TAKEN"}, {21040022, "LINEUP_SEAT_LOCKED"},
    {21050001, "SHOP_TIME_NEED"},      {21050004, "NO_ENOUGH_ITEM"},    {21050005, "SHOP_TIME_OUT"},
    {21050006, "RES_ACTIVE_04"},       {21050007, "RES_ACTIVE_05"},     {21070029, "OPEN_ACT_PRAISE_DESC1"},
    {21070030, "RES_RES_01"},          {21070031, "RES_RES_02"},        {21070032, "RES_GG_18"},
    {21070033, "RES_GG_17"},           {21200003, "RES_RES_84"},        {21200007, "DIG_DEC68"},
    {21200008, "DIG_DEC67"},           {21200009, "DIG_DEC66"},         {21200013, "DEC_ERR_02"},
    {21200017, "DEC_ERR_20"},          {21400004, "DEC_NEW_22"},        {21420001, "DEC_NEW_63"},
    {21420002, "DEC_NEW_52"},          {21420004, "DEC_NEW_54"},        {21420005, "RES_RES_16"},
    {21420006, "RES_RES_32"},          {21500101, "RES_RES_35"},        {21500102, "RES_RES_48"},
    {21500103, "RES_RES_49"},          {21500104, "RES_RES_67"},        {21500105, "RES_RES_72"},
    {21500106, "RES_RES_74"},          {21500107, "RES_BIG_63"},        {21600101, "RES_GG_64"},
    {21600102, "RES_GG_65"},           {21600103, "RES_GG_66"},         {21600104, "RES_GG_67"},
    {21600105, "RES_GG_68"},           {21600106, "RES_GG_69"},         {21600107, "RES_GG_92"},
    {21600108, "RES_GG_93"},           {21700002, "RES_BIG_75"},        {21700003, "RES_BIG_76"},
    {21700004, "RES_BIG_84"},          {21700005, "RES_BIG_87"},        {21700006, "RES_BIG_92"},
    {21700009, "RES_BIG_120"},         {21800001, "RES_BIG_15"},        {21800002, "RES_BIG_16"},
};

constexpr int levelTooLow = 20010111;
// The status carries no level, so the tip names this fixed one.
constexpr int levelNamedByTheTip = 30;
constexpr int loginExpired = 21010005;
constexpr int accountBanned = 21090001;
constexpr int addressBanned = 21090002;
constexpr int runeBagFull = 21400001;
constexpr int vipTooLow = 21420003;
constexpr int baseMoved = 21700007;

// Passed to `tell` as its callback, so the way back to the login starts from the dialog and not as
// soon as the status arrives.
void leaveForLogin() {
    mgr().NetMgr->_backToLogin();
    mgr().NetMgr->close_NotTips();
}

}  // namespace

void G_TipsError(int status) {
    // The switch comes before the table and each case returns, so a table row for one of these
    // statuses would never be reached. For example, 21420003 asks its question here, while its
    // neighbours 21420002 and 21420004 fall through to the table.
    switch (status) {
        case accountBanned:
        case addressBanned: return mgr().NetMgr->errorMsg(status);
        case levelTooLow: return G_TipsOfstr(tr("SYS_OPNE_LV", levelNamedByTheTip));
        case loginExpired: return tell(tr("RES_RES_92"), {&mgr(), leaveForLogin});
        case runeBagFull: return ask(tr("DEC_NEW_62"), {&mgr(), showLineupRunes});
        case vipTooLow: return ask(tr("DEC_NEW_61"), {&mgr(), [] { G_GoReCharge(); }});
        case baseMoved: return tell(tr("RES_BIG_102"));
    }
    const auto* toast = std::ranges::find(toasts, status, &StatusText::status);
    if (toast != std::end(toasts)) G_TipsOfstr(tr(toast->key));
}

}  // namespace gb
