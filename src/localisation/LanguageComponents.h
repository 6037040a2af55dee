// The components that put the interface language on screen.
#pragma once
#include "localisation/DialogChangeLanguage.h"
#include "localisation/FlagChoosser.h"
#include "localisation/IdiomaMenu.h"
#include "localisation/TextScript.h"
#include "localisation/TextScriptNew.h"
