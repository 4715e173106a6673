#include "BOConsultaSerasaTCP.h"

#include "BOConsultaCheque.h"
#include "BOModuloDocumentos.h"
#include "BOModuloTexto.h"
#include "BOSistema.h"
#include "Erro.h"
#include "VOConsultaCheque.h"
#include "VOSistema.h"

namespace {
const ConsultaChequeTCP::Servico serasa{"BOConsultaSerasaTCP", ErroNumero::hr(0x800405F6), ErroNumero::hr(0x800405F7),
                                        "\\Serasa\\HTML\\"};
const QString zero = QStringLiteral("0");
const QString espaco = QStringLiteral(" ");

// The cheque number fitted to six and its check digit.
QString numeroComDigito(const QString& numero)
{
    QString seis = ConsultaChequeTCP::ajustar(numero, 6, zero, true);
    QString digitos = seis;
    return seis + QString::number(BOModulo::DigitoVerificadorMod10(digitos));
}
}  // namespace

BOConsultaSerasaTCP::BOConsultaSerasaTCP() : ConsultaChequeTCP(serasa) {}

QString BOConsultaSerasaTCP::montarPedido(const QString&, BOConsultaCheque& consulta)
{
    return MontaStringAcheiRecheque(consulta.ObVO());
}

QString BOConsultaSerasaTCP::MontaStringAcheiRecheque(const VOConsultaCheque& cheque) const
{
    return relancarComFonte(classe(), "MontaStringAcheiRecheque", [&] {
        const VOSistema& vo = ObBOSistema()->ObVO();
        const QString documento = BOModulo::RetiraMarcadoCnpjCpf(cheque.Cd_CgcCpf0());
        const QString numero = numeroComDigito(cheque.Nm_IdDocumento());
        const QString cmc7 = ajustar(cheque.Cd_Cmc7(), 30, zero, true);
        return QStringLiteral("RE01RX21VERSAO-02.00") + ajustar(vo.Ds_Login, 8, zero, true)
               + ajustar(vo.Ds_Senha, 8, zero, true) + documento
               + ajustar(vo.No_SerieConsultaCheque1, 6, espaco, false) + QStringLiteral("1") + QString(34, u' ')
               + QStringLiteral("##H06") + (cheque.Cd_Tipo0 == Tp_PessoaFisica ? u'F' : u'J')
               + ajustar(documento, 15, zero, true) + QStringLiteral("CH2")
               + ajustar(QString::number(cheque.Cd_Banco), 3, zero, true)
               + ajustar(QString::number(cheque.Cd_Agencia), 4, zero, true) + ajustar(cheque.Cd_Conta, 15, zero, true)
               + numero + numero + cmc7 + cmc7 + ajustar(centavos(cheque.Vl_Cheque), 15, zero, true)
               + diaMesAno(cheque.Dt_Vencimento) + ajustar(QString::number(cheque.No_DDD0), 4, zero, true)
               + ajustar(BOModulo::RetiraCaracteresNaoNumericos(QString::number(cheque.No_Telefone0)), 8, zero, true)
               + QStringLiteral("000000000") + QString(48, u' ') + QStringLiteral("X");
    });
}
