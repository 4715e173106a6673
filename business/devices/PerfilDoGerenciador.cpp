#include "PerfilDoGerenciador.h"

#include "Erro.h"
#include "VOSistema.h"

using ErroNumero::hr;

const PerfilDoGerenciador& PerfilDoGerenciador::tef()
{
    static const PerfilDoGerenciador p{
        "BOTEF",
        QStringLiteral("TEF"),
        QStringLiteral("\\TEF_DIAL"),
        QStringLiteral("\\tef_dial\\tef_dial.exe"),
        QStringLiteral("LogTEF.txt"),
        QStringLiteral("O TEF TEF"),
        true,
        hr(0x8004064C),
        hr(0x8004064D),
        hr(0x8004064E),
        hr(0x8004064F),
        hr(0x8004064C),
        hr(0x80040650),
        hr(0x80040651),
        hr(0x80040651),
        QStringLiteral("Gerenciador padrão TEF inativo"),
        QStringLiteral("TEF"),
        true,
        [](const VOSistema& s) { return s.No_ViasTEF; },
        [](const VOSistema& s) { return s.Ic_GravarLogTEF == sim; },
    };
    return p;
}

const PerfilDoGerenciador& PerfilDoGerenciador::tecBan()
{
    static const PerfilDoGerenciador p{
        "BOTecban",
        QStringLiteral("TecBan"),
        QStringLiteral("\\Tef_disc"),
        QStringLiteral("\\Tef_disc\\Tef_disc.exe"),
        QStringLiteral("LogTecBan.txt"),
        QStringLiteral("O TecBan TecBan"),
        false,
        hr(0x80040650),
        hr(0x80040651),
        hr(0x80040652),
        hr(0x80040653),
        hr(0x80040650),
        hr(0x80040654),
        hr(0x80040655),
        hr(0x80040655),
        QStringLiteral("Gerenciador Tecban padrão inativo"),
        QStringLiteral("TecBan"),
        false,
        [](const VOSistema& s) { return s.No_ViasTecBan; },
        [](const VOSistema& s) { return s.Ic_GravarLogTecBan == sim; },
    };
    return p;
}
