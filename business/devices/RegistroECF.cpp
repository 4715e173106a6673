#include "RegistroECF.h"

#include "Erro.h"

RegistroECF::Fabrica& RegistroECF::fabrica()
{
    static Fabrica f;
    return f;
}

std::shared_ptr<RegistroECF> RegistroECF::criar()
{
    if (!fabrica())
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return fabrica()();
}
