#ifndef SORANE_ASSETS_RESOURCE_IDS_H
#define SORANE_ASSETS_RESOURCE_IDS_H
/* Resource numbers of the pictures in sorane.rc; read by the resource compiler and by C++. */

#define IDI_SORANE 1

#define IDB_FORM1 101 /* main window, 290 x 120 */
#define IDB_FORM2 102 /* playlist window, 169 x 178 */
#define IDB_FORM3 103 /* options strip, 290 x 58 */

#endif
