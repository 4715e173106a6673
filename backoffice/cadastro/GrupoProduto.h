#pragma once

#include "RegisterScreen.h"

class BOGrupoProduto;

// "Grupo Produto / Serviço": the product and service groups, the code
// generated; exports the stock-count sheet of the group read.
class GrupoProduto : public RegisterScreen {
    Q_OBJECT

public:
    explicit GrupoProduto(QWidget* pai = nullptr);

    BOGrupoProduto& ObBOGrupoProduto() const;

    // The export submenu, once the group shown is the one read.
    void Exportar() override;
    // The packaging transfers when the company makes them, the group's
    // stock-count sheet, then its inventory report; failures reported here.
    void ExportarArquivoExcelParaInventarioEstoque();
};
