/*
 * Registers the menu bar as nested lists, each caption paired with the command number it stands
 * for; an ampersand marks the letter that picks an entry from the keyboard, and entries without
 * one, such as "Features", have no marked letter.
 */
#include "resources/main_menu.h"

#include "platform/menu_resource.h"
#include "resources/resource_ids.h"

void RegisterMainMenu() {
    platform::RegisterMenuResource(
        kMainMenu,
        {
            {"&File",
             {{"Unmark all files", CmdUnmarkAll},
              {"Mark all files", CmdMarkAll},
              {"Identify all files", CmdIdentifyAll},
              {"&Exit", CmdExit}}},
            {"Features",
             {{"Full thumbnail update", CmdFullThumbUpdate},
              {"Fast thumbnail update", CmdFastThumbUpdate},
              {"Start slideshow", CmdStartSlideshow},
              {"&Preferences...", CmdPreferences},
              {"&Options...", CmdOptions}}},
            {"&Help", {{"&Contents...", CmdHelpContents}, {"&About...", CmdAbout}}, true},
        });
}
