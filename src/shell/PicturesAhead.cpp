#include "shell/PicturesAhead.h"

#include "platform/engine/Uploads.h"

void readEffectsAlongTheirScreens() {
    Uploads::readAlong({
        // The medal goods, of which the totem box opens at once when it is bought.
        {"img_inappshop_accessories.png", {"eff_ui_boxopen.page.png"}},
        // The contest's team picker: the match and its start sign.
        {"icon_wanted_weakpoint.png", {"eff_txt_ct.page.png", "bg_ct_01.png", "bg_ct_bot.png"}},
        // The match: its result, the grade and the prize box.
        {"bg_ct_01.png",
         {"popup_ct_result.png", "eff_ui_ct_result_grade.page.png", "eff_ui_boxopen.page.png"}},
    });
}
