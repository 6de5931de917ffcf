/*
 * Lets an address through to the browser only once GameConfig accepts it; otherwise a tip appears
 * and nothing opens.
 */
#include "ui/shop/settings/Links.h"

#include "app/ui/UIManager.h"
#include "config/GameConfig.h"
#include "core/BLocalization.h"
#include "core/DeviceMgr.h"

bool Links::Open(std::string_view url) {
    if (!GameConfig::IsSetUp(url)) {
        UIManager::I().ShowTip(BLocalization::Local("Link_Missing"));
        return false;
    }
    DeviceMgr::OpenURL(url);
    return true;
}
