#pragma once

// Every row class and the way to look rows up.

#include "tables/ActivityTables.h"
#include "tables/AppTables.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"
#include "tables/HeroTables.h"
#include "tables/ShopTables.h"
#include "tables/StageTables.h"
#include "tables/TaskTables.h"
