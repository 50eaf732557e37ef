#ifndef XMESSAGE_H
#define XMESSAGE_H

// Base of every broadcast message; handlers find the kind by dynamic cast.
class XMessage
{
public:
    virtual ~XMessage();
};

#endif
