// The program's names: the application's (also its window's title) and
// those the framework reads through SaverProgramFacts (program_facts.cpp).
#pragma once

inline constexpr char SaverApplicationName[] = "EncranVeille.Orvalie";
