#pragma once
// What the game asks of its page, in the page's JavaScript (web_page.js).

extern "C" {
void vav_page_open_link(const char* url);
// The browser's languages, most wanted first, one a line, as a text to free().
char* vav_page_languages();
void vav_page_tell(const char* text);
// Loads the content pack "<name>.js" and its data.
void vav_page_load_pack(const char* name);
void vav_page_game_started();
void vav_page_game_ended();
void vav_page_script_ended(const char* log);
}
