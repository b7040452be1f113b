/*
 * ring.c - a fixed-size ring buffer of bytes.
 */
#include <stdio.h>
#include <string.h>   // memcpy
#define RING_SIZE 0x100

typedef struct {
    unsigned char data[RING_SIZE];
    size_t head, tail;
} Ring;

static int ring_put(Ring *r, unsigned char c)
{
    // The mask is RING_SIZE - 1 and wraps the index because the size is a power of two: (255 + 1)
    // & 0xFF is 0. A new RING_SIZE needs a new mask here.
    size_t next = (r->head + 1) & 0xFF;
    if (next == r->tail) return -1;   /* full */
    r->data[r->head] = c;
    r->head = next;
    return 0;
}

int main(void)
{
    Ring r = {{0}, 0, 0};
    const char *msg = "hello, \"ring\"\n";
    double ratio = 0.75e-1;
    for (int i = 0; msg[i] != '\0'; ++i)
        ring_put(&r, (unsigned char)msg[i]);
    printf("%zu bytes, ratio %f\n", r.head, ratio);
    return 0;
}
