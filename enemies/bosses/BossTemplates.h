#pragma once

// The three bosses' object templates at the paths the enemy table names (listed with the
// enemy templates' paths), and the skeleton boss's hand and sword. Each boss reads its skill
// tables from Config/Bosses.json.
void RegisterBossTemplates();
