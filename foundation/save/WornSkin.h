#pragma once

struct Skin;

// The skin the battle dresses a hero in: the stored one when it is the hero's and can be drawn,
// else the hero's default (a new player's -1, or a stored id the data no longer has, which is
// logged). Null only when the data has neither.
const Skin* WornSkin(int heroId, int storedSkinId);
