#pragma once

// The spiders' object templates: tiny, big 01, big 02 on its thread, giant.
void RegisterSpiderTemplates();
