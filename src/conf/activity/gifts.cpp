/*
 * Picks the invitation tiers' mails out of the mail table once, at construction.
 */
#include "conf/activity/gifts.h"

namespace gb {

InvitateConf::InvitateConf() : BaseConf("InvitateConf"), mails_("mail_template") {
    constexpr int firstTierMail = 100203;
    // Four tier sizes give the ids 100203 to 100206.
    for (int id = firstTierMail; id < firstTierMail + int(tierSizes.size()); ++id)
        if (const MailTemplateRow* row = lookUp(mails_, id)) tiers_.push_back(row);
}

}  // namespace gb
