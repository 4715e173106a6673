#include "RegistroECF.h"

#include "BOECF.h"

RegistroECF::Fabrica& RegistroECF::fabrica()
{
    static Fabrica f;
    return f;
}

std::shared_ptr<RegistroECF> RegistroECF::criar()
{
    if (!fabrica())
        return std::make_shared<BOECF>();
    return fabrica()();
}
