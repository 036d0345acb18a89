/*
 * Numbers the game's phases explicitly, so reordering them changes no value.
 */
#pragma once

enum class GamePhase { MAIN_MENU = 0, SHOP = 1, GAME = 2, SUCCESS = 3, FAILURE = 4, SHOP_COINS = 5, MARKETING_OPTIONS = 6 };
