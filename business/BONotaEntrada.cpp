#include "BONotaEntrada.h"

#include "BOEmpresaUsuaria.h"
#include "BOFornecedor.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"

#include <QDateTime>

namespace {
// A connection found unusable while the supplier is read is opened again
// this many times.
constexpr int reaberturasDoFornecedor = 3;
}  // namespace

BONotaEntrada::BONotaEntrada() : BO("BONotaEntrada"), m_fornecedor(std::make_shared<BOFornecedor>()) {}

BONotaEntrada::~BONotaEntrada() = default;

void BONotaEntrada::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    if (m_fornecedor)
        m_fornecedor->setObBOSistema(sistema);
}

BOFornecedor& BONotaEntrada::ObBOFornecedor() const
{
    if (!m_fornecedor)
        m_fornecedor = std::make_shared<BOFornecedor>();
    const int32_t codigo = ObVO().Cd_Fornecedor();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarFornecedor", *m_fornecedor,
        [&](const VOFornecedor& f) { return f.Cd_Fornecedor() != codigo; },
        [&](VOFornecedor& f) { f.setCd_Fornecedor(codigo); }, [](BOFornecedor& f) { f.Consultar(true); },
        reaberturasDoFornecedor, false);
    return *m_fornecedor;
}

void BONotaEntrada::setObBOFornecedor(std::shared_ptr<BOFornecedor> fornecedor)
{
    m_fornecedor = std::move(fornecedor);
}

void BONotaEntrada::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VONotaEntrada& nota = ObVO();
    const bool novo = nota.No_Entrada == 0;
    falhas.se(nota.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    if (novo && nota.Cd_Fornecedor() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do fornecedor"));
    else
        falhas.se(ObBOFornecedor().ObVO().Nm_Pessoa.isEmpty() && novo, QStringLiteral(") Fornecedor inválido"));
    falhas.se(novo && nota.Cd_TipoNF == 0, QStringLiteral(") É obrigatório informar modelo e série"));
    falhas.se(novo && nota.No_Nota == 0, QStringLiteral(") É obrigatório informar o número da nota"));
}

namespace {
const char* const guardaDoLmc = "VerificarSeENotaDeCombustivelESeFoiFeitoLmc";
}  // namespace

bool BONotaEntrada::VerificarSeENotaDeCombustivelESeFoiFeitoLmc()
{
    return protegido(guardaDoLmc, [&] {
        const bool coberta = falsoSeFaltarLinha([&] { return temItemDeBomba() && entregueAteOUltimoLmc(); });
        // A refusal met inside leaves the bracket to be closed here.
        fecharConexao(guardaDoLmc);
        return coberta;
    });
}

bool BONotaEntrada::coberturaDoLmc(BOSistema* sistema, const char* classe, int32_t Cd_PessoaUsuaria,
                                   int32_t No_Entrada)
{
    return protegerMembroBO(sistema, classe, guardaDoLmc, [&] {
        // An invoice of its own: the dependant's may be the one being edited.
        BONotaEntrada nota;
        nota.setObBOSistema(sistema);
        nota.ObVO().Default();
        nota.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
        nota.ObVO().No_Entrada = No_Entrada;
        const QString rotulo = QLatin1String(classe) + QLatin1Char('.') + QLatin1String(guardaDoLmc);
        sistema->AbrirConexao(rotulo);
        const bool coberta = falsoSeFaltarLinha([&] {
            nota.Consultar(true);
            return nota.VerificarSeENotaDeCombustivelESeFoiFeitoLmc();
        });
        sistema->FecharConexao(rotulo);
        return coberta;
    });
}

bool BONotaEntrada::temItemDeBomba()
{
    const char* membro = guardaDoLmc;
    abrirConexao(membro);
    db::Recordset itens = dal().ItensRs();
    fecharConexao(membro);
    for (; !itens.Eof(); itens.MoveNext()) {
        const Variant bomba = itens.valor(QStringLiteral("Fl_VendBomba"));
        if (!bomba.ehNull() && bomba.paraBoolean())
            return true;
    }
    return false;
}

bool BONotaEntrada::entregueAteOUltimoLmc()
{
    const char* membro = guardaDoLmc;
    abrirConexao(membro);
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    const QDateTime ultimoLmc = empresa.ObterDataUltimoLmc();
    fecharConexao(membro);
    return ObVO().Dt_Entrega <= ultimoLmc;
}
