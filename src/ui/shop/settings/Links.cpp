#include "ui/shop/settings/Links.h"

#include "app/ui/UIManager.h"
#include "core/BLocalization.h"
#include "core/DeviceMgr.h"

bool Links::IsSetUp(std::string_view address) {
    if (const size_t scheme = address.find("://"); scheme != address.npos) address.remove_prefix(scheme + 3);
    const std::string_view host = address.substr(0, address.find_first_of("/:?#"));
    return !host.empty() && !host.ends_with(".example");
}

bool Links::Open(std::string_view url) {
    if (!IsSetUp(url)) {
        UIManager::I().ShowTip(BLocalization::Local("Link_Missing"));
        return false;
    }
    DeviceMgr::OpenURL(url);
    return true;
}
