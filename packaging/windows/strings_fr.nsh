; The installer's own texts, in French (this file is UTF-8). The pages'
; common texts come from NSIS's French language file.

LangString WELCOME_TEXT ${LANG_FRENCH} "Orvalie est un écran de veille : des feuilles aux couleurs vives viennent vers vous du fond d'un écran noir, en tournant sur elles-mêmes.$\r$\n$\r$\nLe programme d'installation copie Orvalie dans le dossier système de Windows, où les paramètres de l'écran de veille le proposent, et peut en faire votre écran de veille.$\r$\n$\r$\n$_CLICK"
LangString SECTION_SAVER ${LANG_FRENCH} "Écran de veille Orvalie"
LangString SECTION_SAVER_DESCRIPTION ${LANG_FRENCH} "Copie Orvalie.scr dans le dossier système de Windows et inscrit son programme de désinstallation dans la liste des programmes."
LangString SECTION_CURRENT ${LANG_FRENCH} "En faire l'écran actuel"
LangString SECTION_CURRENT_DESCRIPTION ${LANG_FRENCH} "Choisit Orvalie comme écran de veille. La désinstallation remet l'écran de veille choisi auparavant."
LangString ADMIN_REQUIRED ${LANG_FRENCH} "Les droits d'administrateur sont nécessaires pour installer ou désinstaller Orvalie."
LangString VERSION_DESCRIPTION ${LANG_FRENCH} "Installation de l'écran de veille Orvalie"
