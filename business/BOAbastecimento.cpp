/*
 * Binds a fuel dispensing to its nozzle, its settlement calls and its validation rules. The nozzle
 * object is created with the dispensing and refreshed on demand from the record's address, so a
 * record swapped in later is followed at the next ObBOBomba call. The settlement calls pass
 * through protegido to the data access, without running regras. The rules read the record and, for
 * a calibration, also change it before it is stored.
 */
#include "BOAbastecimento.h"

#include "BOBomba.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

BOAbastecimento::BOAbastecimento() : BO("BOAbastecimento"), m_bomba(std::make_shared<BOBomba>()) {}

BOAbastecimento::~BOAbastecimento() = default;

void BOAbastecimento::setObBOSistema(BOSistema* sistema)
{
    // The base call comes first and the nozzle then gets the same pointer, which its own lookup
    // works with.
    BO::setObBOSistema(sistema);
    m_bomba->setObBOSistema(sistema);
}

BOBomba& BOAbastecimento::ObBOBomba() const
{
    AtualizarBomba();
    return *m_bomba;
}

void BOAbastecimento::setObBOBomba(std::shared_ptr<BOBomba> bomba)
{
    m_bomba = std::move(bomba);
}

void BOAbastecimento::AtualizarBomba() const
{
    // The first lambda tells whether the nozzle held differs from the record's address, the second
    // copies the new address in, and the third reads its row. Consultar gets true so that an
    // unknown address resets the nozzle instead of leaving the previous one's data.
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarBomba", *m_bomba,
        [&](const VOBomba& bomba) { return bomba.De_EnderecoLogicoBico() != ObVO().De_EnderecoLogicoBico; },
        [&](VOBomba& bomba) { bomba.setDe_EnderecoLogicoBico(ObVO().De_EnderecoLogicoBico); },
        [&](BOBomba& bomba) { bomba.Consultar(true); });
}

bool BOAbastecimento::BaixarAbastecimento()
{
    return protegido("BaixarAbastecimento", [&] { return dal().BaixarAbastecimento(); });
}

db::Recordset BOAbastecimento::ConsultarProximoAbastecimentosBaixaAutomatica()
{
    return protegido("ConsultarProximoAbastecimentosBaixaAutomatica",
                     [&] { return dal().ConsultarProximoAbastecimentosBaixaAutomatica(); });
}

bool BOAbastecimento::ConferirBaixa()
{
    return protegido("ConferirBaixa", [&] {
        const bool conferida = dal().ConferirBaixa();
        // Reached only when the data access returns; an exception skips the event.
        emit RegistroAlterado();
        return conferida;
    });
}

void BOAbastecimento::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    VOAbastecimento& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar código da Empresa usuária"));
    // Queries and deletes need just the company; the remaining rules concern values about to be
    // stored.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const double litros = vo.Qt_Litros();
    falhas.se(Data::ehZero(vo.Dt_Termino), QStringLiteral(") É obrigatório informar a data de término do abastecimento"));
    // Litres and total must agree: 0 litres with a total of 10.00 breaks this rule, 20 litres with
    // a total of 0 breaks the next, and zero in both passes the two.
    falhas.se(litros == 0 && vo.Vl_Total > Currency(),
              QStringLiteral(") É obrigatório informar a quantidade de litros para valor total maior que zero"));
    falhas.se(litros > 0 && vo.Vl_Total == Currency(),
              QStringLiteral(") É obrigatório informar o valor total para quantidade de litros maior que zero"));
    falhas.se(vo.Vl_Preco == Currency(), QStringLiteral(") É obrigatório informar o valor do produto"));
    falhas.se(vo.De_EnderecoLogicoBico.isEmpty(), QStringLiteral(") É obrigatório informar o endereço lógico do bico"));
    falhas.se(vo.No_EncerranteFechamento() == 0 && litros > 0,
              QStringLiteral(") O encerraente de fechamento não pode ser zero"));
    falhas.se(vo.Cd_Caixa == 0, QStringLiteral(") É obrigatório informar o código do caixa"));
    // Types 0 to 4 pass; -1 and 5 fail.
    falhas.se(vo.No_TipoPagamento < 0 || vo.No_TipoPagamento > 4,
              QStringLiteral(") O tipo de pagamento informado é invalido"));
    // ObVO() gives a modifiable record even in this const method, so the write that follows stores
    // the flag set here.
    if (vo.Ic_Afericao)
        vo.Ic_Baixado = true;
}
