// The registered menu resources and the handles LoadMenuA issues for them.
#include "platform/controls/menu_store.h"
#include "platform/tables/handle_table.h"
#include "platform/win_controls.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

struct Resources {
    std::mutex lock;
    std::map<int, std::shared_ptr<const MenuTemplate>> menus;
};

Resources& TheResources() {
    static Resources r;
    return r;
}

HandleTable<const MenuTemplate>& Menus() {
    static HandleTable<const MenuTemplate> table(HandleKind::Menu);
    return table;
}

std::shared_ptr<const MenuTemplate> FindResource(int id) {
    Resources& r = TheResources();
    std::lock_guard<std::mutex> g(r.lock);
    auto it = r.menus.find(id);
    return it == r.menus.end() ? nullptr : it->second;
}

} // namespace

void RegisterMenuResource(int id, MenuTemplate menu) {
    Resources& r = TheResources();
    std::lock_guard<std::mutex> g(r.lock);
    r.menus[id] = std::make_shared<const MenuTemplate>(std::move(menu));
}

std::shared_ptr<const MenuTemplate> LookupMenu(HMENU menu) {
    return Menus().Get(FromHandle(menu));
}

} // namespace platform

using namespace platform;

// Menus are registered by number only; a named menu is not found.
HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    auto menu = FindResource(static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
    return menu ? ToHandle<HMENU>(Menus().Add(menu)) : nullptr;
}

BOOL DestroyMenu(HMENU menu) {
    return Menus().Remove(FromHandle(menu)) ? TRUE : FALSE;
}
