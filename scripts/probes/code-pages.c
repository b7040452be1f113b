/* Prints the ANSI and the OEM code page its process runs with ("932 932" in a prefix made for the
 * Japanese locale): what scripts/wine-setup waits for before it calls a prefix ready. */
#include <windows.h>

#include <stdio.h>

int main(void) {
    printf("%u %u\n", GetACP(), GetOEMCP());
    return 0;
}
