/*
 * Pairs each handler's name, as text, with the probe form method it stands for.
 */
#include "ProbeForm.h"

// A new entry needs the bound raised here and in ProbeForm.h alike.
const TPublishedMethod<ProbeForm> ProbeForm::Published[5] = {
    {"Timer1Timer", &ProbeForm::Timer1Timer},
    {"ApplicationEvents1Deactivate", &ProbeForm::ApplicationEvents1Deactivate},
    {"Button1Click", &ProbeForm::Button1Click},
    {"Button2Click", &ProbeForm::Button2Click},
    {"ApplicationEvents1Message", &ProbeForm::ApplicationEvents1Message},
};
