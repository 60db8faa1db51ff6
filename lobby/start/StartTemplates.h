#pragma once

// The start screen's canvas, built into the start scene beside the app root, and the "Loading"
// scene.
namespace StartTemplates {

void BuildStartScreen();
void RegisterLoadingScene();

} // namespace StartTemplates
