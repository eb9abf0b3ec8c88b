#pragma once
// The interface languages; also the index of a language's text in a row of the
// string table.
enum class LangID : int { NONE = -1, ENG_US = 0, RU_RU = 1, CN_CN = 2 };
