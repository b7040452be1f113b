/*
 * Runs one chunk in a Lua state of its own, so no globals carry over between calls.
 */
#include "bench/LuaChunk.h"

#include <lua.hpp>

std::string RunLuaChunk(const std::string& chunk, const std::vector<std::pair<std::string, std::string>>& globals) {
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    for (const auto& [name, value] : globals) {
        lua_pushlstring(state, value.data(), value.size());
        lua_setglobal(state, name.c_str());
    }
    std::string printed;
    if (luaL_loadstring(state, chunk.c_str()) != LUA_OK || lua_pcall(state, 0, 1, 0) != LUA_OK)
        printed = std::string("error: ") + lua_tostring(state, -1);
    else
        printed = lua_tostring(state, -1);
    // Closing frees the strings Lua owns, so the result must already be copied into printed.
    lua_close(state);
    return printed;
}
