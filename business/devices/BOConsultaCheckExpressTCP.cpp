#include "BOConsultaCheckExpressTCP.h"

#include "BOCliente.h"
#include "BOConsultaCheque.h"
#include "BOModuloDocumentos.h"
#include "BOSistema.h"
#include "Erro.h"
#include "Erros.h"
#include "SerieDoVolume.h"
#include "SocketConsultaCheque.h"
#include "VOConsultaCheque.h"
#include "VOSistema.h"

namespace {
const ConsultaChequeTCP::Servico checkExpress{"BOConsultaCheckExpressTCP", ErroNumero::hr(0x800405F4),
                                              ErroNumero::hr(0x800405F5), "\\CheckExpress\\HTML\\"};
const QString zero = QStringLiteral("0");

QString campo(const char* tag, const QString& valor)
{
    return QStringLiteral("##") + QLatin1String(tag) + valor;
}

QString letraDaPessoa(Tp_PessoaEnum tipo)
{
    return tipo == Tp_PessoaFisica ? QStringLiteral("F") : QStringLiteral("J");
}
}  // namespace

BOConsultaCheckExpressTCP::BOConsultaCheckExpressTCP() : ConsultaChequeTCP(checkExpress) {}

QString BOConsultaCheckExpressTCP::montarPedido(const QString& pCd_CgcCpf, BOConsultaCheque& consulta)
{
    const VOConsultaCheque& cheque = consulta.ObVO();
    if (pCd_CgcCpf != cheque.Cd_CgcCpf0())
        return MontaStringConsultaBacen(cheque);
    if (consulta.ObBOClienteEmitente()->ObVO().Cd_Cliente() == 0)
        return MontaStringConsultaPlus(cheque);
    return MontaStringConsultaExpress(cheque, QStringLiteral("120"));
}

QString BOConsultaCheckExpressTCP::cabecalho() const
{
    const VOSistema& vo = ObBOSistema()->ObVO();
    return QStringLiteral("CEHI ") + ajustar(vo.Ds_Login, 8, zero, true) + ajustar(vo.Ds_Senha, 8, zero, true)
           + ajustar(SerieDoVolume::daEstacao(vo), 30, QStringLiteral(" "), false);
}

QString BOConsultaCheckExpressTCP::inicioDosCampos(const QString& tipo, Tp_PessoaEnum pessoa,
                                                   const QString& documento) const
{
    return cabecalho() + campo("H01", QStringLiteral("CE01")) + campo("H02", QStringLiteral("001.00.02"))
           + campo("H03", QStringLiteral("000000")) + campo("H04", QStringLiteral("000000")) + campo("H05", tipo)
           + campo("H06", letraDaPessoa(pessoa)) + campo("H07", BOModulo::RetiraMarcadoCnpjCpf(documento));
}

QString BOConsultaCheckExpressTCP::fimDosCampos() const
{
    return campo("H21", socket().ipRemoto()) + campo("H22", zero) + campo("H24", zero) + QChar(13);
}

QString BOConsultaCheckExpressTCP::MontaStringConsultaBacen(const VOConsultaCheque& cheque) const
{
    return relancarComFonte(classe(), "MontaStringConsultaBacen", [&] {
        return inicioDosCampos(QStringLiteral("110"), cheque.Cd_Tipo1, cheque.Cd_CgcCpf1()) + fimDosCampos();
    });
}

QString BOConsultaCheckExpressTCP::MontaStringConsultaExpress(const VOConsultaCheque& cheque, const QString& tipo) const
{
    return relancarComFonte(classe(), "MontaStringConsultaExpress", [&] {
        const QString cmc7 = ajustar(cheque.Cd_Cmc7(), 30, zero, true);
        const QString pedido = inicioDosCampos(tipo, cheque.Cd_Tipo0, cheque.Cd_CgcCpf0()) + campo("H15", cmc7)
                               + campo("H16", cmc7) + campo("H17", ajustar(centavos(cheque.Vl_Cheque), 15, zero, true))
                               + campo("H18", diaMesAno(cheque.Dt_Vencimento));
        if (tipo != QLatin1String("130"))
            return pedido + fimDosCampos();
        return pedido + campo("H19", QString::number(cheque.No_DDD0)) + campo("H20", QString::number(cheque.No_Telefone0))
               + fimDosCampos();
    });
}

QString BOConsultaCheckExpressTCP::MontaStringConsultaPlus(const VOConsultaCheque& cheque) const
{
    return relancarComFonte(classe(), "MontaStringConsultaPlus",
                            [&] { return MontaStringConsultaExpress(cheque, QStringLiteral("130")); });
}
