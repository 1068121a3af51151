// The model's code tables: difficulty code by skill type, table code by equipment
// category, and bracketed table name by type code (the database layer's map, which the
// model's direct database readers use to build their queries). No state.
#pragma once
#include "platform/cstring.h"

// "PE", "PA" .. "SPC" for the skill types 1 to 29, "NONE" for any other number.
CString SkillTypeCode(int skillType);

// "WEAPONS" for categories 1 to 4, "ARMOR" for 5, "EQUIPMENT" for 6, "NONE" otherwise.
CString EquipmentTableName(int category);

// The bracketed table name of a table code ("SKILL" gives "[Skills]"); any other text,
// such as a sub-table name, comes back between brackets unchanged. A text that cannot
// stand between brackets ("[", "]" or a control character in it) gives the empty text,
// so no query is built on it.
CString GetTableNameForType(CString typeCode);
