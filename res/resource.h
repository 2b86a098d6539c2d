// Ids of the configuration dialog's controls and of the program's other
// resources, shared by the resource script and the code.
//
// The dialog template itself is named by the string "IDD_CONFIGURE"; that
// name must stay undefined here, or the script would give the template a
// number instead.
#pragma once

// Controls the code never addresses.
#define IDC_STATIC (-1)

#define IDC_CPU_LABEL 101       // "0% CPU après"
#define IDC_NBSEC0CPU 102       // seconds before the animation stops
#define IDC_SECONDS_LABEL 103   // "secondes."
#define IDC_ADVANCED_GROUP 104  // "Options Avancés"
#define IDC_NEVER_HINT 105      // "( 0 = Jamais )"
#define IDC_VITESSE 116         // depth speed
#define IDC_ROTATION1 117       // first rotation rate
#define IDC_ROTATION2 118       // second rotation rate
#define IDC_NOMBRE 119          // number of leaves

// The program's icon.
#define IDI_ORVALIE 1
