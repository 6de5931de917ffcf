#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/bonus/IBonusDic.h"
#include "tables/TableEnums.h"

class CalcItem;

// A source of bonuses that mirrors one runtime model.
class BonusSource : public IBonusDic {
public:
    virtual ~BonusSource() = default;

    // Reads every type from the model again.
    void ParseAll();
    // Reads one type from the model again.
    void RecalcFinalBonus(BonusType type);

protected:
    // Passes everything the model gives right now to Offer.
    virtual void Collect() = 0;
    void Offer(BonusType type, const BigNumber& value);

private:
    std::optional<BonusType> wanted;
};

// The skills of the hired companions.
class HeroBonus : public BonusSource {
    void Collect() override;
};

// The special bonuses of the owned artifacts, and the sum of their damage bonuses.
class ArtifactBonus : public BonusSource {
public:
    void UpdateTotalDamageBonus();

    BigNumber AllArtifactDamageBonus;

private:
    void Collect() override;
};

// The active skills whose effect is running.
class ActiveSkillBonus : public BonusSource {
    void Collect() override;
};

// The properties of the worn equipment.
class EquipBonus : public BonusSource {
    void Collect() override;
};

class PetBonus : public BonusSource {
    void Collect() override;
};

// The steps reached by the suits. A suit skill's buff joins them only when it reports its start or its end.
class SuitBonus : public BonusSource {
public:
    void OnSuitBuffChange(BonusType type);

private:
    void Collect() override;
};

class TalentBonus : public BonusSource {
    void Collect() override;
};

// The guild's technologies.
class SociatyBonus : public BonusSource {
    void Collect() override;
};

// What the player's purchases and rights are worth.
class VipBonus {
public:
    void ParseAllRight(bool hasCharged, const std::vector<int>& rightIds, const std::vector<int>& productIds);
    // A right counts once, however often it is added.
    void AddVipRight(int id, VipRightType rightType, const std::string& value);
    void BuyProduct(int productId);

    bool IsVipRightUnlocked(int id) const;
    bool IsProductBought(int productId) const;

    double damageAll = 1;
    double goldAll = 1;
    double goldOffLine = 1;
    double fairyDiamond = 1;
    bool charged = false;
    std::vector<int> unlockedRights;
    std::vector<int> boughtProductIds;
};

// The consumable items in effect.
class ItemBonus {
public:
    void Refresh(const CalcItem& item);
    void ParseAllItems();

    double ItemMpRecover = 0;
    double ItemDamage = 1;
    double ItemSpeed = 1;
};
