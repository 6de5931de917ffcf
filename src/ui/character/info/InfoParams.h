/*
 * Hands the skill popup its skill id, 0 by default.
 */
#pragma once

struct SkillInfoPopParam {
    int skillId = 0;
};
