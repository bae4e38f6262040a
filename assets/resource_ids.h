#ifndef SORANE_ASSETS_RESOURCE_IDS_H
#define SORANE_ASSETS_RESOURCE_IDS_H
/* Resource numbers of the pictures in sorane.rc; read by the resource compiler and by C++. */

/* Explorer shows the first icon of an executable, the one with the lowest number. */
#define IDI_FILE 1   /* Explorer's icon of Sorane.exe, 16 to 256 pixels */
#define IDI_SORANE 2 /* the windows and the tray, 32 x 32 in 16 colours */

#define IDB_MAIN_PICTURE 101     /* main window, 290 x 120 */
#define IDB_PLAYLIST_PICTURE 102 /* playlist window, 169 x 178 */
#define IDB_OPTIONS_PICTURE 103  /* options strip, 290 x 58 */

#endif
