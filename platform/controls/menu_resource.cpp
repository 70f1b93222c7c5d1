// The registered menu resources and the handles LoadMenuA hands out for them.
#include "platform/controls/menu_store.h"
#include "platform/tables/handle_table.h"
#include "platform/tables/resource_registry.h"
#include "platform/win_controls.h"

namespace platform {
namespace {

// Built on first use, so a registration made during static initialisation finds the registry
// already constructed.
ResourceRegistry<std::shared_ptr<const MenuTemplate>>& MenuResources() {
    static ResourceRegistry<std::shared_ptr<const MenuTemplate>> registry;
    return registry;
}

HandleTable<const MenuTemplate>& Menus() {
    static HandleTable<const MenuTemplate> table(HandleKind::Menu);
    return table;
}

} // namespace

void RegisterMenuResource(int id, MenuTemplate menu) {
    MenuResources().Register(id, std::make_shared<const MenuTemplate>(std::move(menu)));
}

std::shared_ptr<const MenuTemplate> LookupMenu(HMENU menu) {
    return Menus().Get(FromHandle(menu));
}

} // namespace platform

using namespace platform;

// The instance plays no part in the lookup. Each successful call adds the shared template to the
// handle table again; a name that is not registered gives null and leaves the table alone.
HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    auto menu = MenuResources().Find(name);
    return menu ? ToHandle<HMENU>(Menus().Add(menu)) : nullptr;
}
