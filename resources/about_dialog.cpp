// Dialog 112, the About box: the maker's notice, a welcome, the maker's address and contact
// lines between two program icons, and the buttons "OK" and "Catalog". The maker, its
// address and its contact lines are made up: the domain and the telephone numbers are of
// the kinds reserved for examples.
#include "platform/dialog_resource.h"
#include "platform/win_controls.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kLine = SS_CENTER;
constexpr int kNone = -1;

} // namespace

void RegisterAboutDialog() {
    platform::RegisterDialogResource(
        kAboutDialog,
        {"About Ruvimo95(TM) Professional Version",
         WS_CAPTION | DS_CENTER,
         0,
         0,
         300,
         124,
         "Times New Roman",
         10,
         {
             // OK comes first, so that it has the focus and Enter closes the box.
             {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 170, 102, 50, 14},
             {"BUTTON", "Catalog", IdCatalog, BS_PUSHBUTTON | WS_TABSTOP, 80, 102, 50, 14},
             {"STATIC", "#105", kNone, SS_ICON | WS_GROUP, 10, 10, 22, 20},
             {"STATIC", "#105", kNone, SS_ICON, 268, 10, 22, 20},
             {"STATIC", "Ruvimo95(TM) Professional Version", kNone, kLine, 40, 10, 220, 10},
             {"STATIC", "(C) Ruvimo Picture Works. All rights reserved.", kNone, kLine, 40, 22, 220,
              10},
             {"STATIC", "Welcome! For help and support, please get in touch with us:", kNone, kLine,
              10, 42, 280, 10},
             {"STATIC", "Ruvimo Picture Works, 1 Example Lane, Sampleton EX1 2MP, Exampleland",
              kNone, kLine, 10, 58, 280, 10},
             {"STATIC", "Telephone +1 201 555 0142    Fax +1 201 555 0143", kNone, kLine, 10, 70,
              280, 10},
             {"STATIC", "support@ruvimo.example    www.ruvimo.example", kNone, kLine, 10, 82, 280,
              10},
         }});
}
