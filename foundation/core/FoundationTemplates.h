#pragma once

// Registers the object templates of the foundation (engine::Templates), once at start-up.
void RegisterFoundationTemplates();
