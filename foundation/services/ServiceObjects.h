#pragma once

// The objects that start the outside services, placed in the scene the game starts with:
// the attribution first, so that the services' start-up finds the device's attribution id
// for the analytics user id, then the analytics and remote-configuration start-up.
void PlaceServiceObjects();
