#include "platform/controls/dialog_internal.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

struct Resources {
    std::mutex lock;
    std::map<int, std::shared_ptr<const DialogTemplate>> dialogs;
};

Resources& TheResources() {
    static Resources r;
    return r;
}

} // namespace

void RegisterDialogResource(int id, DialogTemplate dialog) {
    Resources& r = TheResources();
    std::lock_guard<std::mutex> g(r.lock);
    r.dialogs[id] = std::make_shared<const DialogTemplate>(std::move(dialog));
}

std::shared_ptr<const DialogTemplate> FindDialogResource(int id) {
    Resources& r = TheResources();
    std::lock_guard<std::mutex> g(r.lock);
    auto it = r.dialogs.find(id);
    return it == r.dialogs.end() ? nullptr : it->second;
}

} // namespace platform
