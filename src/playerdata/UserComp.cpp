/*
 * Implements reading, defaulting and writing once for all components, with the component's own
 * type as the template argument so that the whole object can be replaced or serialised. Parse
 * hands over to AfterLoad when the text held a value, and to SetDefaultData when it did not.
 */
#include "playerdata/Comps.h"

template <class T>
void UserComp<T>::Parse(std::string_view data) {
    // If reading throws, nothing has been assigned yet and the component keeps what it held.
    auto read = data.empty() ? std::nullopt : engine::FromJson<std::optional<T>>(data);
    if (!read) return SetDefaultData();
    Self() = std::move(*read);
    AfterLoad();
}

template <class T>
void UserComp<T>::SetDefaultData() {
    // Assigning a fresh object also clears the fields that FillDefaults does not set.
    Self() = T();
    FillDefaults();
}

template <class T>
std::string UserComp<T>::ToJson() const {
    return engine::ToJson(static_cast<const T&>(*this));
}

// The member bodies are in this source file, so a new component needs its own line here or its
// calls will not link.
template class UserComp<CompActivity>;
template class UserComp<CompArtifact>;
template class UserComp<CompBase>;
template class UserComp<CompCash>;
template class UserComp<CompDailyTask>;
template class UserComp<CompDiamondShop>;
template class UserComp<CompDiamondSkill>;
template class UserComp<CompEquip>;
template class UserComp<CompFairy>;
template class UserComp<CompGuide>;
template class UserComp<CompHero>;
template class UserComp<CompHeroFavor>;
template class UserComp<CompItem>;
template class UserComp<CompMainTask>;
template class UserComp<CompMessage>;
template class UserComp<CompPet>;
template class UserComp<CompPlayer>;
template class UserComp<CompRecord>;
template class UserComp<CompSetting>;
template class UserComp<CompShop>;
template class UserComp<CompSignIn>;
template class UserComp<CompSkill>;
template class UserComp<CompSociaty>;
template class UserComp<CompStage>;
template class UserComp<CompSuitPack>;
template class UserComp<CompTalent>;
template class UserComp<CompWanted>;
template class UserComp<CompWorldActivity>;
