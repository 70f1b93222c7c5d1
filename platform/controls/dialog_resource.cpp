/*
 * Keeps dialog templates by resource number and hands them out as shared, read-only objects.
 */
#include "platform/controls/dialog_internal.h"

#include "platform/tables/resource_registry.h"

namespace platform {
namespace {

ResourceRegistry<std::shared_ptr<const DialogTemplate>>& Dialogs() {
    static ResourceRegistry<std::shared_ptr<const DialogTemplate>> registry;
    return registry;
}

} // namespace

void RegisterDialogResource(int id, DialogTemplate dialog) {
    // A new registration makes a new object, so a dialog already running keeps its old template.
    Dialogs().Register(id, std::make_shared<const DialogTemplate>(std::move(dialog)));
}

std::shared_ptr<const DialogTemplate> FindDialogResource(LPCSTR name) {
    return Dialogs().Find(name);
}

} // namespace platform
