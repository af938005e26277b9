#pragma once

// Everything a screen needs from the 2D layer.
#include "stage/actions.h"
#include "stage/application.h"
#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/draw_list.h"
#include "stage/ease.h"
#include "stage/event_listener.h"
#include "stage/file_utils.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "stage/sliced_sprite.h"
#include "stage/sprite.h"
#include "stage/sprite_frame_cache.h"
#include "stage/transition.h"
