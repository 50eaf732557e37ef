#ifndef XPSSLIDERPOSITIONTENTH_H
#define XPSSLIDERPOSITIONTENTH_H

// The tenth of a trackbar position in integer division: 0 ... 100 over the travel of a filter
// dialog's trackbar, what a number box shows while its trackbar moves.
inline int SliderPositionTenth(int position)
{
    return position / 10;
}

#endif
