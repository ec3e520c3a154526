/*
 * Declares a make and delete pair whose bodies are empty.
 */
#pragma once

void CreateAreaMask();
void DeleteAreaMask();
