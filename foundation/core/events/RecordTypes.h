#pragma once

// Static database records that the event hubs carry. They are defined with the database
// (foundation/data); the hubs only pass them along.
struct Enemy;
struct Equipment;
struct Stone;
struct StoneInfo;
